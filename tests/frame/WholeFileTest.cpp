#include "frame/WholeFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Bytes counting up from 0, so that a short or shifted read shows.
WholeFile::Bytes Counting(std::size_t size)
{
    WholeFile::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

bool Put(const QString& path, const WholeFile::Bytes& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    const auto size = static_cast<qint64>(bytes.size());
    return f.open(mode) && f.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

// What a refused read must leave in its bytes.
const WholeFile::Bytes kUntouched{0xEE, 0xEE};

}  // namespace

TEST(WholeFile, AReadTakesAFileUpToItsLimitAndRefusesOneByteMore)
{
    struct Case {
        std::size_t limit;
        std::size_t size;
        bool read;
    };
    // 64 KiB is what one read() asks for: limits and files on either side.
    const Case cases[] = {
        {10, 0, true},         {10, 9, true},         {10, 10, true},        {10, 11, false},
        {10, 70000, false},    {0, 0, true},          {0, 1, false},         {65536, 65536, true},
        {65536, 65537, false}, {65535, 65536, false}, {65537, 65537, true},  {65537, 65538, false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("%1-%2").arg(c.limit).arg(c.size));
        ASSERT_TRUE(Put(path, Counting(c.size)));
        WholeFile::Bytes bytes = kUntouched;
        EXPECT_EQ(WholeFile::Read(path, c.limit, bytes), c.read) << c.limit << " " << c.size;
        EXPECT_EQ(bytes, c.read ? Counting(c.size) : kUntouched) << c.limit << " " << c.size;
    }
}

TEST(WholeFile, AFileThatGrowsPastItsLimitIsRefusedFromThen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("growing"));
    constexpr std::size_t kLimit = 10;
    ASSERT_TRUE(Put(path, Counting(kLimit)));
    WholeFile::Bytes bytes;
    ASSERT_TRUE(WholeFile::Read(path, kLimit, bytes));
    EXPECT_EQ(bytes, Counting(kLimit));

    ASSERT_TRUE(Put(path, {0x55}, QIODevice::Append));
    EXPECT_FALSE(WholeFile::Read(path, kLimit, bytes));
    EXPECT_EQ(bytes, Counting(kLimit));
    // The limit, not what the file held before, decides.
    EXPECT_TRUE(WholeFile::Read(path, kLimit + 1, bytes));
    EXPECT_EQ(bytes.size(), kLimit + 1);
}
