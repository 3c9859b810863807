/*
 * Checks the message boxes through the recording presenter of the fixture: their titles, styles,
 * answers and the wording of file errors. messages collects what was shown, and answers supplies
 * the replies.
 */
#include "core/messages.h"

#include "tests/support/program_test.h"

namespace tessa {
namespace {

using platform::ErrorNumber;
using platform::FileError;
using testing::ElementsAre;
using testing::FieldsAre;

using Messages = test::ProgramTest;

TEST_F(Messages, ATitleServesOneBoxAndTheAnswerComesBack) {
    ShowTitledBox(u"a", u"title");
    // Shown right after a titled box and expected without a title, so the title must not carry
    // over.
    ShowInfoBox(u"b");
    ShowWarningBox(u"c");
    answers = {Answer::No};
    EXPECT_EQ(ShowMessageBox(u"d", Ask::YesNoCancel), Answer::No);

    EXPECT_THAT(messages, ElementsAre(FieldsAre(u"a", u"title", Ask{64}), FieldsAre(u"b", u"", Ask{64}),
                                      FieldsAre(u"c", u"", Ask{48}), FieldsAre(u"d", u"", Ask{51})));
}

TEST_F(Messages, AQuestionThatCannotBeShownIsCancelled) {
    ShowInfoBox(u"answered with OK");
    // An empty presenter stands for a program that cannot show boxes. The answer must then be the
    // one that does no harm, and not the OK of the box before.
    setMessagePresenter({});
    EXPECT_EQ(ShowMessageBox(u"lose everything?", Ask::OkCancel), Answer::Cancel);
}

TEST_F(Messages, AFileErrorIsWordedByItsNumber) {
    // Six numbers give five messages: 0 is no error and shows nothing, 61 and 71 share a text, and
    // 50 falls back on its general description.
    for (const int number : {0, 61, 71, 75, 70, 50}) ReportFileError({static_cast<ErrorNumber>(number)});

    // Must come before takeMessages, which empties the list.
    EXPECT_THAT(messages, testing::Each(testing::Field(&test::ShownMessage::style, Ask{16})));
    EXPECT_THAT(takeMessages(),
                ElementsAre(u"空き容量が不足しているか、書き込み禁止デバイスです。",
                            u"空き容量が不足しているか、書き込み禁止デバイスです。",
                            u"書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。\r\n"
                            u"書き込み権限があるか確認してください。",
                            u"エラーが発生しました。\r\rエラー番号  70\r\r"
                            u"ファイルを読み込むことができませんでした。\r\n"
                            u"フォルダや特殊なファイルでないか、読み取り権限があるか確認してください。",
                            u"エラーが発生しました。\r\rエラー番号  50\r\r" +
                                FileError{ErrorNumber::InvalidFile}.description()));
}

}  // namespace
}  // namespace tessa
