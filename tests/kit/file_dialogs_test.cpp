/*
 * Checks the wrappers around the file, save and folder dialogs, with the user's part played by an
 * answer prepared before each blocking call. A request goes in with filter, flags and perhaps a
 * name, and the chosen name comes back in the same object. Cancelling has to return false and also
 * empty the name or path.
 */
#include "kit/dialogs/file_dialogs.h"

#include <QFileDialog>

#include "core/app_state.h"
#include "tests/support/modal.h"
#include "tests/support/program_test.h"

namespace tessa {
namespace {

using FileDialogs = test::ProgramTest;
using testing::ElementsAre;

TEST_F(FileDialogs, AFilterIsPairsOfADescriptionAndItsPatterns) {
    const auto kinds = ConvertDialogFilter(u"パズル|*.tq4;*.tg4|絵|*.mo4");

    ASSERT_EQ(kinds.size(), 2U);
    EXPECT_EQ(kinds[0].description, u"パズル");
    EXPECT_THAT(kinds[0].patterns, ElementsAre(u"*.tq4", u"*.tg4"));
    EXPECT_THAT(kinds[1].patterns, ElementsAre(u"*.mo4"));
}

TEST_F(FileDialogs, ALongJapaneseNameComesBackWholeWithTheDefaultExtension) {
    // In UTF-8 the names take 80 * 3 = 240 and 60 * 3 = 180 bytes, so each stays below the usual
    // limit of 255 while the path as a whole gets long.
    const std::u16string stem =
        appFolder.makeFolder(std::u16string(80, u'長')) + u"/" + std::u16string(60, u'絵');
    // The default extension is given as a pattern, yet only ".mo4" may be added to the name.
    FileDialogRequest request{.Filter = u"絵|*.mo4", .Flags = kSaveDialogFlags, .DefaultExt = u"*.mo4"};

    test::answerFileDialog(stem);
    EXPECT_TRUE(ShowSaveFileDialog(nullptr, request));
    EXPECT_TRUE(request.FileName.ends_with(std::u16string(60, u'絵') + u".mo4"));
    EXPECT_EQ(request.FilterIndex, 1);
}

TEST_F(FileDialogs, CancelLeavesNoNameAndTheDialogCountsAsOpenMeanwhile) {
    // The request starts with the name of an existing file, so the empty name after cancelling
    // cannot be a mere leftover.
    FileDialogRequest request{
        .Filter = u"絵|*.mo4", .FileName = appFolder.write(u"a.mo4"), .Flags = kOpenDialogFlags};

    test::whenModal<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(glngOpenDialogs, 1);
        dialog.reject();
    });
    EXPECT_FALSE(ShowOpenFileDialog(nullptr, request));
    EXPECT_EQ(request.FileName, u"");
    EXPECT_EQ(glngOpenDialogs, 0);
}

TEST_F(FileDialogs, TheFolderBrowserLeavesTheFoldersFilesAlone) {
    // A file of this name is there beforehand, and both its presence and its content must survive
    // browsing.
    appFolder.write(u"mine/test.tmp", "precious");
    std::u16string path;

    test::answerFileDialog(appFolder.path(u"mine"));
    EXPECT_TRUE(BrowseForFolder(nullptr, u"どこ？", appFolder.path(), path));
    EXPECT_EQ(path, appFolder.path(u"mine"));
    EXPECT_THAT(platform::listFiles(path), ElementsAre(u"test.tmp"));
    EXPECT_EQ(appFolder.read(u"mine/test.tmp"), "precious");

    // path still holds the first answer here, so the cancelled call has to clear it.
    test::cancelFileDialog();
    EXPECT_FALSE(BrowseForFolder(nullptr, u"どこ？", u"", path));
    EXPECT_EQ(path, u"");
}

}  // namespace
}  // namespace tessa
