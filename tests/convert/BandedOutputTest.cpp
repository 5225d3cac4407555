/*
 * Checks that rows written in bands reach the output in row order, and that an exception from a
 * band or a step gets back to the caller. The expected text is built row by row with the function
 * the bands use, so a lost or misplaced row shows as differing bytes. The last test covers an
 * output that appends to a store already holding bytes.
 */
#include "convert/BandedOutput.h"
#include "platform/ParallelFor.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// Row y's bytes: long enough that a band outgrows the room set aside.
QByteArray rowText(int y)
{
    // The filler is 0 to 240 letters long: row 3 has 120 times d and is 127 bytes in all, while
    // row 7 has none.
    return "row " + QByteArray::number(y) + ' ' + QByteArray(y % 7 * 40, char('a' + y % 26)) + '\n';
}

QByteArray rowsText(int rows)
{
    QByteArray text;
    for (int y = 0; y < rows; ++y)
        text += rowText(y);
    return text;
}

const BandWriter kRows = [](ChunkedOutput &band, int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y)
        band.Append(rowText(y));
};

TEST(WriteBandedRows, HandsOnEveryRowInOrderStepsOnceARowNeverAheadOfTheBytes)
{
    // Covers no rows, a short band, an exact fit, a last band of one row (5 by 4), and 0 rows a
    // band, which must still give all 64.
    const struct {
        int rows;
        int rowsPerBand;
    } cases[] = {{0, 4}, {1, 4}, {3, 4}, {4, 4}, {5, 4}, {97, 1}, {200, 3}, {1000, 7}, {64, 0}};
    for (const auto &c : cases) {
        QByteArray handedOn;
        int steps = 0;
        // Bytes can wait in out before the lambda gets them, so the step check adds Used() and the
        // full comparison comes after Finish().
        ChunkedOutput out([&](const char *data, qsizetype size) { handedOn.append(data, size); }, 64);
        WriteBandedRows(out, {c.rows, c.rowsPerBand, 16}, kRows, [&] {
            // Row `steps` is done: its bytes are out already.
            EXPECT_GE(handedOn.size() + out.Used(), rowsText(steps + 1).size()) << c.rows << " step " << steps;
            ++steps;
        });
        out.Finish();
        EXPECT_EQ(handedOn, rowsText(c.rows)) << c.rows << " rows in bands of " << c.rowsPerBand;
        EXPECT_EQ(steps, c.rows) << c.rows << " rows in bands of " << c.rowsPerBand;
    }
}

TEST(WriteBandedRows, AFailingBandOrStepFailsTheWholeAndStopsTheRest)
{
    ASSERT_GT(ParallelWorkers(), 1) << "the bands run on one thread here";
    for (const int failingBand : {0, 1, 13, 99}) {
        const BandWriter failing = [&](ChunkedOutput &band, int firstRow, int endRow) {
            // 200 rows in twos make 100 bands, so band 99 is the last and starts at row 198.
            if (firstRow == 2 * failingBand)
                throw std::runtime_error("band failed");
            kRows(band, firstRow, endRow);
        };
        ChunkedBytes out;
        EXPECT_THROW(WriteBandedRows(out.Output(), {200, 2, 8}, failing, {}), std::runtime_error) << failingBand;
    }
    int steps = 0;
    ChunkedBytes out;
    EXPECT_THROW(WriteBandedRows(out.Output(), {200, 2, 8}, kRows,
                                 [&] {
                                     if (++steps == 50)
                                         throw std::runtime_error("cancelled");
                                 }),
                 std::runtime_error);
    // Still 50: no step ran after the one that threw.
    EXPECT_EQ(steps, 50);
}

TEST(ChunkedOutput, AStoreKeepsWhatItHeldAndEverythingAfter)
{
    ByteBuffer store {'a', 'b'};
    ChunkedOutput part(store);
    part.Append("cd", 2);
    const QByteArray large(5000, 'x');
    part.Pass(large.constData(), large.size());
    part.Append("e", 1);
    part.Finish();
    EXPECT_EQ(QByteArray(store.data(), qsizetype(store.size())), "abcd" + large + "e");
}
} // namespace
