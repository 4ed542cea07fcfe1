/*
 * Shows that a CMessageRecorder collects messages only while it lives and puts back the handler it
 * replaced when it goes.
 */
#include "model/Message.h"

#include <gtest/gtest.h>

TEST(Message, RecorderCapturesTextsAndRestoresThePreviousHandler)
{
    std::vector<std::string> outer;
    MessageHandler before = SetMessageHandler([&](const std::string& t, MessageIcon) { outer.push_back(t); });
    {
        CMessageRecorder rec;
        ShowMessage("Unable to open COM-port", MessageIcon::Error);
        ShowMessage("输入数据长度错误");
        ASSERT_EQ(rec.Entries().size(), 2u);
        EXPECT_EQ(rec.Entries()[0].icon, MessageIcon::Error);
        EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Unable to open COM-port", "输入数据长度错误"}));
    }
    ShowMessage("Out of Range");
    // Just the last text arrives here, because the recorder kept the two before it.
    EXPECT_EQ(outer, std::vector<std::string>{"Out of Range"});
    SetMessageHandler(std::move(before));
}
