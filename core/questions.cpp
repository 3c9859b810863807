/*
 * Asks through ShowMessageBox and reduces the answer to a bool, with Cancel as false.
 */
#include "core/questions.h"

#include "core/messages.h"

namespace tessa {

bool userAgrees(std::u16string_view question) {
    return ShowMessageBox(question, Ask::OkCancel) == Answer::Ok;
}

bool savedOrDeclined(std::u16string_view question, const std::function<bool()>& save) {
    const Answer answer = ShowMessageBox(question, Ask::YesNoCancel);
    // `save` is called only after Yes, and its failure counts like Cancel.
    return answer == Answer::Yes ? save() : answer == Answer::No;
}

}  // namespace tessa
