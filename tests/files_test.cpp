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

TEST_F(Disk, ANewFileTakesOnlyAFreeNameAndSaysWhyNot) {
    Files& files = *Files::files;
    const QString outside = locations().storage + "/outside";
    EXPECT_EQ(files.write_new(Folder::documents, "new", "text"), "");
    EXPECT_EQ(files.read(Folder::documents, "new"), "text");
    ASSERT_TRUE(QFile::link(outside, locations().documents + "/link"));
    ASSERT_TRUE(QDir().mkpath(locations().documents + "/folder"));
    for (const QString& name : QStringList{"new", "link", "folder"}) {
        EXPECT_TRUE(files.taken(Folder::documents, name)) << name.toStdString();
        EXPECT_NE(files.write_new(Folder::documents, name, "lost"), "") << name.toStdString();
    }
    EXPECT_EQ(files.read(Folder::documents, "new"), "text");
    EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing written through the link";
    EXPECT_FALSE(files.taken(Folder::documents, "free"));
    EXPECT_EQ(files.write_new(Folder::documents, QString(300, 'x'), "text"), "File name too long");
}

TEST_F(Disk, AReadStopsAtItsLimitAndNeverTouchesTheRestOfAFile) {
    Files& files = *Files::files;
    ASSERT_TRUE(files.write(Folder::storage, "ten", "0123456789"));
    for (const auto& [limit, bytes] :
         {std::pair<qint64, QByteArray>{0, ""}, {4, "0123"}, {10, "0123456789"}, {11, "0123456789"}})
        EXPECT_EQ(files.read(Folder::storage, "ten", limit), bytes) << limit;

    // Sparse, so that it takes no room: a reader that read it whole would need gigabytes.
    QFile huge(locations().storage + "/huge");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write("head") == 4 && huge.resize(qint64(16) << 30));
    huge.close();
    EXPECT_EQ(files.read(Folder::storage, "huge", 4), "head");
    EXPECT_FALSE(files.read(Folder::storage, "missing", 4));
}
