/*
 * Lists the library's dynamic symbols with nm and looks each one up in the loaded library.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QProcess>

namespace tessa {
namespace {

TEST(Exports, TheLibraryOffersItsRoutinesByPlainNameAndNothingElse) {
    constexpr char kLibrary[] = TESSA_PROGRAM_DIR "/libtessa32.so";
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", kLibrary});
    ASSERT_TRUE(nm.waitForFinished());
    const QList<QByteArray> names = nm.readAllStandardOutput().trimmed().split('\n');
    // Adding or removing an exported routine changes this count.
    EXPECT_EQ(names.size(), 71);

    void* library = dlopen(kLibrary, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const QByteArray& name : names) {
        // Mangled C++ names begin with an underscore, so a routine exported without C linkage is
        // caught here.
        EXPECT_FALSE(name.startsWith('_')) << name.constData();
        EXPECT_NE(dlsym(library, name.constData()), nullptr) << name.constData();
    }
    dlclose(library);
}

}  // namespace
}  // namespace tessa
