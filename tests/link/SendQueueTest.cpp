/*
 * Checks the frame object and the queue in which requests wait to be sent, without opening a port.
 * The frame tests cover its marks and its byte length; the queue tests cover order, removal,
 * clearing and the empty case, mostly through CCommand. Each test builds its own objects.
 */
#include "link/Command.h"

#include <gtest/gtest.h>

namespace {

// The tag sits at index 1, where the tests read it back to tell frames apart. The queue takes
// these three bytes as they are.
std::unique_ptr<CSendData> Frame(std::uint8_t tag)
{
    auto f = std::make_unique<CSendData>();
    f->SetData({0xB1, tag, 0xAA});
    return f;
}

}  // namespace

TEST(SendData, NewFrameIsPendingWithEveryMarkClear)
{
    const CSendData f;
    EXPECT_EQ(f.GetPending(), 1);
    EXPECT_EQ(f.GetTicks(), 0);
    EXPECT_EQ(f.GetBulk(), 0);
    EXPECT_EQ(f.GetLastOfUpload(), 0);
    EXPECT_EQ(f.GetLastOfDownload(), 0);
    EXPECT_EQ(f.GetProbeId(), 0);
    EXPECT_EQ(f.GetTypeQuery(), 0);
    EXPECT_EQ(f.GetLength(), 0);
}

TEST(SendData, MarksAreKeptApart)
{
    CSendData f;
    f.SetTicks(20);
    f.SetPending(0);
    f.SetBulk(1);
    f.SetLastOfDownload(1);
    // A value above 1 shows that the id itself is kept, not just a mark that one was set.
    f.SetProbeId(250);
    EXPECT_EQ(f.GetTicks(), 20);
    EXPECT_EQ(f.GetPending(), 0);
    EXPECT_EQ(f.GetBulk(), 1);
    EXPECT_EQ(f.GetLastOfUpload(), 0);
    EXPECT_EQ(f.GetLastOfDownload(), 1);
    EXPECT_EQ(f.GetProbeId(), 250);
    EXPECT_EQ(f.GetTypeQuery(), 0);

    // The two marks left untouched above, on their own.
    CSendData g;
    g.SetLastOfUpload(1);
    g.SetTypeQuery(1);
    EXPECT_EQ(g.GetLastOfUpload(), 1);
    EXPECT_EQ(g.GetTypeQuery(), 1);
    EXPECT_EQ(g.GetPending(), 1);
    // The OR is zero only if all four values are zero.
    EXPECT_EQ(g.GetTicks() | g.GetBulk() | g.GetLastOfDownload() | g.GetProbeId(), 0);
}

TEST(SendData, LengthAlwaysMatchesTheBytesHeld)
{
    CSendData f;
    f.SetData({1, 2, 3, 4});
    EXPECT_EQ(f.GetLength(), 4);
    f.SetLength(2);
    EXPECT_EQ(f.GetBytes(), (std::vector<std::uint8_t>{1, 2}));
    // Growing again fills with zeros; the 3 and 4 cut off before don't come back.
    f.SetLength(5);
    EXPECT_EQ(f.GetBytes(), (std::vector<std::uint8_t>{1, 2, 0, 0, 0}));
}

TEST(SendQueue, KeepsArrivalOrderAndRemovesFromTheFront)
{
    CCommand link;
    link.AddRequest(Frame('A'));
    link.AddRequest(Frame('B'));
    link.AddRequest(Frame('C'));
    ASSERT_EQ(link.GetQueueCount(), 3);
    EXPECT_EQ(link.GetFront()->GetData()[1], 'A');
    link.RemoveFront();
    link.RemoveFront();
    ASSERT_EQ(link.GetQueueCount(), 1);
    EXPECT_EQ(link.GetFront()->GetData()[1], 'C');
}

TEST(SendQueue, EqualFramesMayBeQueuedTwice)
{
    CCommand link;
    link.AddRequest(Frame('A'));
    link.AddRequest(Frame('A'));
    // Both stay, as the queue doesn't merge requests with the same bytes.
    EXPECT_EQ(link.GetQueueCount(), 2);
}

TEST(SendQueue, EmptyQueueHasNoFrontAndRemovingDoesNothing)
{
    CCommand link;
    EXPECT_EQ(link.GetFront(), nullptr);
    link.RemoveFront();
    EXPECT_EQ(link.GetQueueCount(), 0);
    // A null request is dropped, so a front that isn't null always means a waiting frame.
    link.AddRequest(nullptr);
    EXPECT_EQ(link.GetQueueCount(), 0);
}

// The frames' deletion is checked by the leak sanitizer of the test build.
TEST(SendQueue, ClearingDeletesEveryFrame)
{
    CCommand link;
    for (int i = 0; i < 48; ++i)
        link.AddRequest(Frame(static_cast<std::uint8_t>(i)));
    link.ClearQueue();
    EXPECT_EQ(link.GetQueueCount(), 0);
    EXPECT_EQ(link.GetFront(), nullptr);
}

TEST(SendQueue, QueueGivesFramesByPosition)
{
    CSendDataQueue q;
    q.Add(Frame('A'));
    q.Add(Frame('B'));
    EXPECT_EQ(q.GetAt(1)->GetData()[1], 'B');
    // Positions past the end and below zero give null, so a caller can probe without checking the
    // count first.
    EXPECT_EQ(q.GetAt(2), nullptr);
    EXPECT_EQ(q.GetAt(-1), nullptr);
}
