/*
 * Checks that a start-up sequence runs named steps in the order they were added and stops at the
 * first one that throws. Each test queues steps through the fixture, runs them once, and compares
 * the names that really ran with the error text and the list the sequence reports as finished.
 */
#include "app/StartUpSequence.h"
#include "platform/GlmError.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
class StartUpSequenceTest : public ::testing::Test {
protected:
    void add(const QString &name, std::function<void()> extra = {})
    {
        mSequence.Add(name, [this, name, extra] {
            // The name is recorded before the extra action can throw, so a failing step appears in
            // mRan but not in Finished().
            mRan.append(name);
            if (extra)
                extra();
        });
    }

    StartUpSequence mSequence;
    QStringList mRan;
};

TEST_F(StartUpSequenceTest, RunsEveryStepInOrder)
{
    for (const char *name : {"AppPath", "IniFile", "LoadSettings", "ShowStartPicture"})
        add(name);
    EXPECT_EQ(mSequence.Run(), std::nullopt);
    EXPECT_EQ(mRan, (QStringList {"AppPath", "IniFile", "LoadSettings", "ShowStartPicture"}));
    EXPECT_EQ(mSequence.Finished(), mRan);
}

TEST_F(StartUpSequenceTest, FirstFailureEndsTheSequenceWithItsMessage)
{
    add("FillFontList");
    add("LoadSettings", [] { throw GlmError("'clRedd' is not a valid integer value"); });
    add("SizeCanvas");
    EXPECT_EQ(mSequence.Run(), QString("'clRedd' is not a valid integer value"));
    EXPECT_EQ(mRan, (QStringList {"FillFontList", "LoadSettings"}));
    EXPECT_EQ(mSequence.Finished(), QStringList {"FillFontList"});
}

TEST_F(StartUpSequenceTest, StandardErrorsEndItToo)
{
    add("CreateOutputFolder", [] { throw std::runtime_error("disk full"); });
    add("ShowStartPicture");
    EXPECT_EQ(mSequence.Run(), QString("disk full"));
    EXPECT_EQ(mRan, QStringList {"CreateOutputFolder"});
}

} // namespace
