/*
 * Tests ReadCursorFile with the shipped cursors, a freshly written icon and broken files. Most of
 * the broken files are made from pen.ico, by cutting it short or by overwriting one 16-bit word,
 * and are stored in a temporary folder that lives as long as the test. A good file is judged by
 * its size and hot spot, a bad one by an empty result.
 */
#include "platform/CursorFile.h"

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
const QString Resources = QStringLiteral(GLYPHMILL_SOURCE_DIR "/resources/");

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Icon and cursor files store their words little-endian, whatever the byte order of the machine.
// The caller must make sure that bytes reaches at least to at + 2.
void putWord(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

class CursorFileTest : public ::testing::Test {
protected:
    QString store(const QString &name, const QByteArray &bytes)
    {
        QFile file(mDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The shipped pen with its directory changed.
    QString penWith(int at, quint16 value)
    {
        // The file starts with a header of 6 bytes, with the type at 2 and the number of pictures
        // at 4. The first directory entry follows, so offset 10 is 4 bytes into it, where a cursor
        // keeps the x of its hot spot.
        QByteArray bytes = readAll(Resources + "pen.ico");
        putWord(bytes, at, value);
        return store("changed.ico", bytes);
    }

    QTemporaryDir mDir;
};

TEST_F(CursorFileTest, ShippedCursorsKeepTheirHotSpotsThoughNamedIco)
{
    const auto pen = ReadCursorFile(Resources + "pen.ico");
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->image.size(), QSize(32, 32));
    EXPECT_EQ(pen->hotSpot, QPoint(1, 30));
    // The tip itself is drawn, so the pointer's point is on the pen.
    EXPECT_GT(qAlpha(pen->image.pixel(2, 29)), 0);

    const auto eraser = ReadCursorFile(Resources + "eraser.ico");
    ASSERT_TRUE(eraser);
    EXPECT_EQ(eraser->hotSpot, QPoint(7, 24));
}

TEST_F(CursorFileTest, IconFileTakesTheCentreWhateverItsDirectorySays)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = mDir.filePath("icon.ico");
    ASSERT_TRUE(QImageWriter(path, "ico").write(picture));
    QByteArray bytes = readAll(path);
    // Type 1 is an icon, type 2 a cursor. In an icon the words at the place of the hot spot hold
    // colour planes and bits per pixel, so they must not be taken as a position; a 32 x 32 picture
    // gives 32 / 2 = 16 both ways.
    ASSERT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 2), 1);

    const auto icon = ReadCursorFile(path);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->hotSpot, QPoint(16, 16));
}

TEST_F(CursorFileTest, HotSpotOutsideThePictureIsBroughtInside)
{
    // Only x is changed. 500 is brought to the last column of a picture 32 wide, which is 31,
    // while y keeps the 30 of the shipped pen.
    const auto farRight = ReadCursorFile(penWith(10, 500));
    ASSERT_TRUE(farRight);
    EXPECT_EQ(farRight->hotSpot, QPoint(31, 30));
}

TEST_F(CursorFileTest, FilesThatAreNoIconsGiveNothing)
{
    // 200 bytes keep the header and the first directory entry but lose picture data. The 10 bytes
    // used further down end inside that first entry.
    QByteArray truncated = readAll(Resources + "pen.ico").left(200);
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"missing", mDir.filePath("none.ico")},
        {"empty", store("empty.ico", {})},
        {"text", store("text.ico", "this is no cursor file at all, only text")},
        {"header only", store("short.ico", readAll(Resources + "pen.ico").left(10))},
        {"pixels cut off", store("cut.ico", truncated)},
        {"type 3", penWith(2, 3)},
        {"no pictures", penWith(4, 0)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ReadCursorFile(c.path)) << c.what;
}

} // namespace
