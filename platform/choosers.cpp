/*
 * Builds Qt's dialogs for files, folders, colours and fonts, and translates between their types
 * and the program's own. Each public function creates its dialog with `new`, sets it up and hands
 * it to ask(), which runs it, destroys it and returns nothing unless it was accepted. The lambda
 * passed to ask() reads the answer while the dialog still exists. Parts of the file dialog that Qt
 * has no call for are reached through the object names of its child widgets.
 */
#include "platform/choosers.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

// Column numbers of QFileSystemModel, where column 0 is the name.
constexpr int kSizeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kDateColumn = 3;

// The file model writes sizes and dates in the system's locale, which is English on a machine without
// Japanese; the view writes them in its own.
class InViewLocale : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills in the model's text first, and this replaces it. The delegate is
    // installed for size and date alone, so a column that is not the date is the size. A folder
    // keeps the model's own text there.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
        if (!files) return;
        if (index.column() == kDateColumn) {
            option->text = option->locale.toString(files->lastModified(index), QLocale::ShortFormat);
        } else if (!files->isDir(index)) {
            option->text = option->locale.formattedDataSize(files->size(index));
        }
    }
};

// The columns would keep the width of an English size, kind and date, which is too narrow for others.
void showWholeDetails(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details) return;
    // A view does not own its delegates, so each gets the view as its parent and goes with it.
    for (const int column : {kSizeColumn, kDateColumn})
        details->setItemDelegateForColumn(column, new InViewLocale(details));
    for (const int column : {kSizeColumn, kKindColumn, kDateColumn})
        details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Shows a dialog that was made with `new`, and destroys it. Its owner may take it along while it is up.
template <typename Dialog, typename ReadAnswer>
auto ask(Dialog* dialog, ReadAnswer readAnswer) -> std::optional<decltype(readAnswer())> {
    // exec() runs a nested event loop, in which the owner may be destroyed together with this
    // child. The pointer then turns null.
    const QPointer<Dialog> alive(dialog);
    // Runs on every return, after the answer has been built. Deleting null does nothing, which
    // covers a dialog that its owner took along.
    const auto destroy = qScopeGuard([&] { delete alive.data(); });
    dialog->setWindowModality(Qt::ApplicationModal);
    if (dialog->exec() != QDialog::Accepted || !alive) return std::nullopt;
    return readAnswer();
}

// The filters keep the order of `kinds`, so an index in the dialog's list is also an index into
// `kinds`. A kind "Text" with the patterns "*.txt" and "*.log" becomes "Text (*.txt *.log)".
QStringList nameFilters(const std::vector<FileKind>& kinds) {
    QStringList filters;
    for (const FileKind& kind : kinds) {
        QStringList patterns;
        // "*.*" is meant to list names without an extension too.
        for (const std::u16string& pattern : kind.patterns)
            patterns << (pattern == u"*.*" ? "*" : toQt(pattern));
        filters << toQt(kind.description) + " (" + patterns.join(u' ') + ")";
    }
    return filters;
}

void startAt(QFileDialog& dialog, const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo start(path);
    if (start.isDir()) return dialog.setDirectory(path);

    dialog.setDirectory(start.absolutePath());
    const QString name = start.fileName();
    // A file that exists is selected even when its name holds a wildcard character.
    if (start.exists() || !(name.contains(u'*') || name.contains(u'?'))) return dialog.selectFile(name);
    if (auto* files = dialog.findChild<QFileSystemModel*>("qt_filesystem_model"))
        files->setNameFilters({name});
}

// `request` is a copy that doubles as the answer: everything but `path` and `kind` goes back as it
// came.
std::optional<FileChoice> chooseFile(WindowHandle owner, FileChoice request, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(owner, toQt(request.title));
    showWholeDetails(*dialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.askToOverwrite);
    dialog->setAcceptMode(mode);
    // Saving must allow a name that does not exist yet, so `mustExist` counts only for opening.
    const bool mustExist = mode == QFileDialog::AcceptOpen && request.mustExist;
    dialog->setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setDefaultSuffix(toQt(request.defaultExtension));

    const QStringList filters = nameFilters(request.kinds);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // An index outside the list falls back to the first filter.
        dialog->selectNameFilter(filters.value(request.kind, filters.first()));
    }
    // Comes after the filters, because selecting one sets the file model's patterns and would undo
    // a pattern taken from the path.
    startAt(*dialog, toQt(request.path));

    return ask(dialog, [&] {
        request.path = fromQt(dialog->selectedFiles().value(0));
        // The index is -1 when the list has no current entry, and is then answered as 0.
        if (const auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo"))
            request.kind = std::max(kinds->currentIndex(), 0);
        return request;
    });
}

// A folder dialog with a prompt below its controls. Given a predicate, it also shows the selected
// path and lets the predicate decide whether Open is enabled. Without one, `status_` stays null
// and showSelection() is never called.
class FolderDialog : public QFileDialog {
public:
    using Acceptable = std::function<bool(const std::u16string&)>;

    FolderDialog(QWidget* owner, const QString& prompt, const QString& start, Acceptable acceptable)
        : QFileDialog(owner, {}, start), acceptable_(std::move(acceptable)) {
        showWholeDetails(*this);
        setFileMode(Directory);
        setOption(ShowDirsOnly);
        addLine("prompt")->setText(prompt);
        if (!acceptable_) return;

        status_ = addLine("status");
        // Queued, so that showSelection() runs once the dialog has finished its own handling of
        // the new folder.
        connect(this, &QFileDialog::directoryEntered, this, &FolderDialog::showSelection,
                Qt::QueuedConnection);
        connect(findChild<QLineEdit*>("fileNameEdit"), &QLineEdit::textChanged, this,
                &FolderDialog::showSelection);
        showSelection();
    }

    QString folder() const { return selectedFiles().value(0); }

    // Asks the predicate again, whatever route led here. A refused folder leaves the dialog open.
    void accept() override {
        if (!acceptable_ || acceptable_(fromQt(folder()))) QFileDialog::accept();
    }

private:
    QLabel* addLine(const char* name) {
        auto* line = new QLabel(this);
        line->setObjectName(name);
        // A path or prompt that contains something like "<b>" is shown as it is written.
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        // Adds a row at the bottom; the span of -1 stretches it to the last column.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(line, grid->rowCount(), 0, 1, -1);
        return line;
    }

    void showSelection() {
        status_->setText(folder());
        findChild<QDialogButtonBox*>()
            ->button(QDialogButtonBox::Open)
            ->setEnabled(acceptable_(fromQt(folder())));
    }

    Acceptable acceptable_;
    QLabel* status_ = nullptr;
};

}  // namespace

std::optional<FileChoice> chooseFileToOpen(WindowHandle owner, FileChoice request) {
    return chooseFile(owner, std::move(request), QFileDialog::AcceptOpen);
}

std::optional<FileChoice> chooseFileToSave(WindowHandle owner, FileChoice request) {
    return chooseFile(owner, std::move(request), QFileDialog::AcceptSave);
}

std::optional<std::u16string> chooseFolder(WindowHandle owner, const std::u16string& prompt,
                                           const std::u16string& start,
                                           const std::function<bool(const std::u16string&)>& acceptable) {
    auto* dialog = new FolderDialog(owner, toQt(prompt), toQt(start), acceptable);
    return ask(dialog, [&] { return fromQt(dialog->folder()); });
}

std::optional<Colour> chooseColour(WindowHandle owner, Colour start, CustomColours& custom) {
    // Qt keeps one set of custom colours for the whole program, so the caller's are loaded before
    // the dialog is made.
    for (int slot = 0; const Colour colour : custom) QColorDialog::setCustomColor(slot++, toQt(colour));
    auto* dialog = new QColorDialog(toQt(start), owner);
    const auto chosen = ask(dialog, [&] { return fromQt(dialog->selectedColor()); });
    // Runs after a cancel too, so custom colours that the user defined are kept even when none was
    // chosen.
    for (int slot = 0; Colour & colour : custom) colour = fromQt(QColorDialog::customColor(slot++));
    return chosen;
}

std::optional<FontChoice> chooseFont(WindowHandle owner, const FontChoice& start) {
    QFont font = start.face.empty() ? toQt(Font{}) : QFont(toQt(start.face));
    // 105 tenths give 10.5 points. Zero or less takes the default font's size.
    font.setPointSizeF(start.tenthsOfPoint > 0 ? start.tenthsOfPoint / 10.0 : Font{}.points);
    font.setBold(start.bold);
    font.setItalic(start.italic);

    auto* dialog = new QFontDialog(owner);
    dialog->setOption(QFontDialog::ScalableFonts);
    dialog->setCurrentFont(font);
    return ask(dialog, [&] {
        const QFont chosen = dialog->selectedFont();
        // Rounds, because a size times ten may fall just below the whole number: 10.5 points
        // return as 105.
        return FontChoice{fromQt(chosen.family()), qRound(chosen.pointSizeF() * 10), chosen.bold(),
                          chosen.italic()};
    });
}

}  // namespace platform
