// The way to the program's own message box. Every function here returns when the box has closed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace tessa {

// A style word: the button set in bits 0 to 3, the icon in bits 4 to 6, the default button in bits 8 and 9.
enum class Ask {
    Plain = 0,
    Error = 16,
    YesNo = 36,
    Warning = 48,
    OkCancel = 49,
    YesNoCancel = 51,
    Info = 64,
    OkCancelInfo = 65,
    HintBox = 4160,
};

enum class Answer {
    Ok = 1,
    Cancel = 2,
    Yes = 6,
    No = 7,

    // The HintBox answers with the index of its button.
    NextHint = 0,
    BackToGame = 1,
};

struct MsgBoxRequest {
    std::u16string Message;  // lines are separated by "\r" or "\r\n"
    std::u16string Title;    // empty for the application's; it serves one box only
    int CancelIndex = 0;
    std::array<std::u16string, 4> Captions;
    Ask Style = Ask::Plain;
    Answer Result = Answer::Cancel;
};

inline MsgBoxRequest gudtMsgBox;

// The presenter shows gudtMsgBox and leaves the answer in it. Without one, every question is cancelled.
void setMessagePresenter(std::function<void()> presenter);

Answer ShowMessageBox(std::u16string_view text, Ask style);
void ShowInfoBox(std::u16string_view text);
void ShowWarningBox(std::u16string_view text);
void ShowErrorBox(std::u16string_view text);
void ShowTitledBox(std::u16string_view text, std::u16string_view title, Ask style = Ask::Info);

void ReportFileError(const platform::FileError& error);
void ShowInvalidFileError();

// Replaces the file, or reports why it could not. True when it was written.
bool writeFileOrReport(std::u16string_view path, const platform::Bytes& content);

}  // namespace tessa
