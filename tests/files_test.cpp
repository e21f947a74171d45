#include "support/Running_App.h"

#include <QDir>

using Disk = Running_App;

TEST_F(Disk, AWriteMakesItsFolderReplacesTheFileAndLeavesNothingElse) {
    Files& files = *Files::files;
    EXPECT_FALSE(files.read(Folder::documents, "Küche 1.txt"));
    ASSERT_TRUE(files.write(Folder::documents, "Küche 1.txt", "the first, longer text"));
    ASSERT_TRUE(files.write(Folder::documents, "Küche 1.txt", "second"));
    EXPECT_EQ(files.read(Folder::documents, "Küche 1.txt"), "second");
    EXPECT_FALSE(files.exists(Folder::storage, "Küche 1.txt"));
    EXPECT_EQ(QDir(locations().documents).entryList(QDir::Files | QDir::Hidden), QStringList{"Küche 1.txt"});
}

TEST_F(Disk, NoNameLeadsOutOfItsFolder) {
    Files& files = *Files::files;
    ASSERT_TRUE(files.write(Folder::storage, "private", "kept"));
    ASSERT_TRUE(files.write(Folder::documents, "a", ""));
    for (const QString& name :
         QStringList{"../storage/private", "", ".", "..", "/a", "..\\a", QString("a") + QChar(0)}) {
        EXPECT_FALSE(files.write(Folder::documents, name, "lost")) << name.toStdString();
        EXPECT_FALSE(files.read(Folder::documents, name)) << name.toStdString();
    }
    EXPECT_EQ(files.read(Folder::storage, "private"), "kept");
}

TEST_F(Disk, AFailedWriteIsReported) {
    ASSERT_TRUE(QDir().mkpath(locations().documents + "/folder"));
    EXPECT_FALSE(Files::files->write(Folder::documents, "folder", "text"));
    EXPECT_FALSE(Files::files->write(Folder::documents, QString(300, 'x'), "text"));
}
