/*
 * Passes messages to the user through the shared record gudtMsgBox. ShowMessageBox stores the
 * request there, calls the presenter and reads the answer from the same record, so the presenter
 * must have finished when it returns. The other boxes and the reports of file errors are built on
 * it.
 */
#include "core/messages.h"

#include <utility>

#include "core/text.h"

namespace tessa {
namespace {

std::function<void()> presentMessage;

}  // namespace

void setMessagePresenter(std::function<void()> presenter) {
    presentMessage = std::move(presenter);
}

Answer ShowMessageBox(std::u16string_view text, Ask style) {
    gudtMsgBox.Message = text;
    gudtMsgBox.Style = style;
    // Stands as the answer when no presenter is set, or when the presenter leaves the result
    // alone.
    gudtMsgBox.Result = Answer::Cancel;
    if (presentMessage) presentMessage();
    // A title serves one message only; left in place, it would head the next box as well.
    gudtMsgBox.Title.clear();
    return gudtMsgBox.Result;
}

void ShowInfoBox(std::u16string_view text) {
    ShowMessageBox(text, Ask::Info);
}

void ShowWarningBox(std::u16string_view text) {
    gudtMsgBox.CancelIndex = 0;
    ShowMessageBox(text, Ask::Warning);
}

void ShowErrorBox(std::u16string_view text) {
    gudtMsgBox.CancelIndex = 0;
    ShowMessageBox(text, Ask::Error);
}

void ShowTitledBox(std::u16string_view text, std::u16string_view title, Ask style) {
    // Must precede the call, which clears the title only after the message was presented.
    gudtMsgBox.Title = title;
    ShowMessageBox(text, style);
}

void ReportFileError(const platform::FileError& error) {
    using platform::ErrorNumber;
    switch (error.number) {
        case ErrorNumber::None: break;
        case ErrorNumber::DiskFull:
        case ErrorNumber::DiskNotReady:
            ShowErrorBox(u"空き容量が不足しているか、書き込み禁止デバイスです。");
            break;
        case ErrorNumber::AccessRefused:
            ShowErrorBox(
                u"書き込み禁止デバイスやファイルが読取専用などで書き込みができませんでした。\r\n"
                u"書き込み権限があるか確認してください。");
            break;
        default:
            ShowErrorBox(u"エラーが発生しました。\r\rエラー番号  " + decimal(static_cast<int>(error.number)) +
                         u"\r\r" + error.description());
    }
}

void ShowInvalidFileError() {
    ShowErrorBox(u"不正なファイルです。");
}

bool writeFileOrReport(std::u16string_view path, const platform::Bytes& content) {
    try {
        platform::writeFile(path, content);
        return true;
    } catch (const platform::FileError& error) {
        // Only a FileError is turned into false; any other exception goes on to the caller.
        ReportFileError(error);
        return false;
    }
}

}  // namespace tessa
