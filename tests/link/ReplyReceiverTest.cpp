/*
 * Checks how a stream of received bytes is cut into whole reply frames. Push hands in bytes with
 * the time they arrived, Next gives back finished frames until it returns an empty one, and Expire
 * gives up a partial frame once the line has been silent long enough. The tests feed split,
 * damaged, falsely started and back-to-back frames and compare what Drain collects. The clock is
 * just a number passed in, so no test waits. A final random run compares feeding a stream whole
 * with feeding it in pieces.
 */
#include "link/ReplyReceiver.h"
#include "link/WireFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint8_t code, std::uint8_t item, Bytes payload = {})
{
    Wire::FrameHeader h;
    h.direction = code;
    h.deviceId = 1;
    h.area = Wire::kAreaSystem;
    h.code = item;
    return Wire::BuildFrame(h, payload.data(), static_cast<int>(payload.size()));
}

// Puts three 0xFF bytes before the frame. At least one is needed, since the receiver accepts 0xB1
// as a start only right after 0xFF.
Bytes OnWire(const Bytes& frame)
{
    Bytes b(frame.size() + 3, 0xFF);
    std::copy(frame.begin(), frame.end(), b.begin() + 3);
    return b;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ReplyReceiverTest : public ::testing::Test {
protected:
    void Push(const Bytes& b, std::int64_t now = 0) { rx.Push(b.data(), static_cast<int>(b.size()), now); }
    std::vector<Bytes> Drain()
    {
        std::vector<Bytes> out;
        // Each frame is copied before Next is called again, so the list doesn't depend on how long
        // the returned bytes stay valid. An empty result means no whole frame is left.
        for (auto f = rx.Next(); !f.empty(); f = rx.Next())
            out.emplace_back(f.begin(), f.end());
        return out;
    }

    CReplyReceiver rx;
    const Bytes ack = Frame(Wire::kAck, 0);
    const Bytes meters = Frame(Wire::kData, 2, Bytes(12, 20));
};

TEST_F(ReplyReceiverTest, FrameSplitAfterItsStartIsJoined)
{
    Push({0xFF, 0xFF, 0xFF, 0xB1});
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(rx.InFrame());
    Push(Bytes(ack.begin() + 1, ack.end()));
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
    EXPECT_FALSE(rx.InFrame());
}

TEST_F(ReplyReceiverTest, StartNeedsFFRightBeforeB1)
{
    // The whole ack is passed over here, because its 0xB1 follows 0x41 and nothing inside it looks
    // like a start.
    Push(Bytes{0xFF, 0x41} + ack);  // ack begins with B1, after a 0x41
    EXPECT_TRUE(Drain().empty());
    Push(Bytes{0xFF, 0xFF, 0x42, 0xFF} + ack);
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
    // 0xFF at the end of one piece and 0xB1 at the start of the next.
    Push({0x00, 0xFF});
    Push(ack);
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
}

TEST_F(ReplyReceiverTest, FailedChecksDropTheFrameAndHuntOn)
{
    Bytes badXor = meters;
    ASSERT_GE(badXor.size(), 2u);
    // The check byte is the last but one and the end mark is the last, so each copy breaks exactly
    // one of the two checks.
    badXor[badXor.size() - 2] ^= 0x01;
    Bytes badEnd = meters;
    badEnd.back() = 0xAB;
    for (const Bytes& bad : {badXor, badEnd}) {
        Push(OnWire(bad) + OnWire(ack));
        EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
        EXPECT_FALSE(rx.InFrame());
    }
}

TEST_F(ReplyReceiverTest, FalseStartWithOversizeLengthIsDroppedAtItsLengthByte)
{
    // The last byte declares a payload of 200. With 11 bytes of overhead that makes 211, more than
    // the 150-byte buffer, so the start is given up at once and the reply behind it isn't
    // swallowed.
    const Bytes stray{0xFF, 0xB1, 0x53, 1, 0, 3, 2, 0, 0, 200};
    Push(stray + OnWire(meters));
    EXPECT_EQ(Drain(), std::vector<Bytes>{meters});
}

TEST_F(ReplyReceiverTest, FalseStartThatFailsItsCheckGivesBackTheReplyInside)
{
    // A stray start declaring 30 bytes, then a whole 23-byte reply.
    const Bytes stray{0xFF, 0xB1, 0x53, 1, 0, 3, 2, 0, 0, 19};
    // The false frame takes nine bytes of the stray and 21 of what follows: three 0xFF and the
    // first 18 bytes of the reply. When its check fails, those bytes must be searched again and
    // joined with the last five, or the reply would be lost.
    Push(stray + OnWire(meters));
    EXPECT_EQ(Drain(), std::vector<Bytes>{meters});
}

TEST_F(ReplyReceiverTest, PartialFrameIsDroppedAfterSilence)
{
    // A stray start declaring 107 bytes swallows the reply until the line
    // has been silent for 500 ms.
    const Bytes stray{0xFF, 0xB1, 0x53, 1, 0, 3, 2, 0, 0, 96};
    Push(stray + OnWire(ack), 1000);
    EXPECT_TRUE(Drain().empty());
    // 499 ms after the last bytes the partial frame is still held; at 500 ms it is dropped and the
    // ack caught inside it is recovered.
    rx.Expire(1499);
    EXPECT_TRUE(Drain().empty());
    rx.Expire(1500);
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
    EXPECT_FALSE(rx.InFrame());

    // A reply cut short is dropped too, and the next one is read whole.
    Push(Bytes(meters.begin(), meters.begin() + 12) , 2000);
    rx.Expire(2500);
    EXPECT_TRUE(Drain().empty());
    EXPECT_FALSE(rx.InFrame());
    Push(OnWire(ack), 2600);
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
}

TEST_F(ReplyReceiverTest, BytesArrivingCancelTheSilence)
{
    const Bytes whole = OnWire(meters);
    // Ten bytes are the three 0xFF and seven bytes of the frame. A check after 50 ms is well
    // inside the 500 ms limit, so they are kept and the rest completes the reply.
    Push(Bytes(whole.begin(), whole.begin() + 10), 0);
    rx.Expire(50);
    Push(Bytes(whole.begin() + 10, whole.end()), 60);
    EXPECT_EQ(Drain(), std::vector<Bytes>{meters});
}

TEST_F(ReplyReceiverTest, DropPartialForgetsTheFrameBeingCollected)
{
    const Bytes whole = OnWire(meters);
    Push(Bytes(whole.begin(), whole.begin() + 10));
    EXPECT_TRUE(Drain().empty());
    rx.DropPartial();
    // The remaining 16 bytes of the reply hold no start, so they are skipped and the ack is the
    // first frame found.
    Push(Bytes(whole.begin() + 10, whole.end()) + OnWire(ack));
    EXPECT_EQ(Drain(), std::vector<Bytes>{ack});
}

TEST_F(ReplyReceiverTest, EveryFrameOfOnePieceIsKept)
{
    Push(OnWire(ack) + OnWire(meters) + OnWire(ack));
    EXPECT_EQ(Drain(), (std::vector<Bytes>{ack, meters, ack}));
}

TEST_F(ReplyReceiverTest, LongestFrameFitsTheBuffer)
{
    // The payload is chosen so that frame and buffer are both exactly 150 bytes, the largest size
    // that must still be accepted.
    const Bytes longest = Frame(Wire::kData, 0x10, Bytes(CReplyReceiver::kBufferSize - Wire::kOverhead, 0x41));
    ASSERT_EQ(longest.size(), 150u);
    Push(OnWire(longest));
    EXPECT_EQ(Drain(), std::vector<Bytes>{longest});
}

// Long streams of replies, noise and damaged replies: fed whole and in random
// pieces they give the same frames, each of them well formed; the clean
// replies among noise that holds no start byte all come through.
TEST(ReplyReceiverRandomTest, SameFramesWholeOrInPieces)
{
    // The fixed seed lets a failing round be repeated with the same build.
    std::mt19937 rng(20260101);
    auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    for (int round = 0; round < 40; ++round) {
        Bytes stream;
        std::vector<Bytes> clean;
        // Even rounds keep 0xB1 out of the noise and leave out damaged replies, so the exact
        // result is known. Odd rounds allow both.
        const bool startFreeNoise = round % 2 == 0;
        for (int i = 0; i < 200; ++i) {
            Bytes payload(rng() % 100);
            for (auto& b : payload)
                b = byte();
            Bytes f = Frame(static_cast<std::uint8_t>(0x51 + rng() % 3), byte(), payload);
            switch (rng() % 4) {
            case 0: {  // noise
                Bytes noise(rng() % 40);
                for (auto& b : noise) {
                    b = byte();
                    if (startFreeNoise && b == 0xB1)
                        b = 0xB0;
                }
                stream = stream + noise;
                break;
            }
            case 1: {  // a damaged reply
                if (startFreeNoise)
                    break;
                Bytes bad = OnWire(f);
                // The new byte may happen to equal the old one, so a reply in this branch can
                // still be intact; it isn't added to clean.
                bad[3 + rng() % f.size()] = byte();
                // Half of them are also cut short, possibly to nothing.
                if (rng() % 2)
                    bad.resize(rng() % bad.size());
                stream = stream + bad;
                break;
            }
            default:
                stream = stream + OnWire(f);
                clean.push_back(f);
            }
        }

        auto feed = [&](bool pieces) {
            CReplyReceiver rx;
            std::vector<Bytes> out;
            std::size_t at = 0;
            while (at < stream.size()) {
                // Pieces run from 1 to 160 bytes, so some are longer than the receiver's 150-byte
                // buffer.
                const std::size_t n = pieces ? std::min<std::size_t>(1 + rng() % 160, stream.size() - at)
                                             : stream.size();
                rx.Push(stream.data() + at, static_cast<int>(n), 0);
                at += n;
                for (auto f = rx.Next(); !f.empty(); f = rx.Next())
                    out.emplace_back(f.begin(), f.end());
            }
            return out;
        };
        const auto whole = feed(false);
        EXPECT_EQ(feed(true), whole) << "round " << round;
        for (const Bytes& f : whole)
            EXPECT_TRUE(Wire::IsValidFrame(f.data(), static_cast<int>(f.size())));
        // In odd rounds a false start may swallow a clean reply, so only the agreement of both
        // feeds and the validity of each frame are checked.
        if (startFreeNoise) {
            EXPECT_EQ(whole, clean) << "round " << round;
        }
    }
}

}  // namespace
