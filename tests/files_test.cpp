/*
 * Exercises the Files object on a real disk, through the folders that locations() names. The tests
 * go through the pointer Files::files and use Qt and POSIX calls directly to set up or inspect
 * what Files itself does not show: links, pipes, folders and leftover entries. Together they pin
 * down which names are accepted, when a write may replace something, and what counts as a readable
 * file.
 */
#include "support/Running_App.h"

#include <QDir>

#include <sys/stat.h>

using Disk = Running_App;

TEST_F(Disk, AWriteMakesItsFolderReplacesTheFileAndLeavesNothingElse) {
    Files& files = *Files::files;
    EXPECT_FALSE(files.read(Folder::documents, "Küche 1.txt"));
    ASSERT_TRUE(files.write(Folder::documents, "Küche 1.txt", "the first, longer text"));
    // The second text is shorter (6 bytes after 22), so overwriting in place without truncating
    // would leave a tail that the next read shows.
    ASSERT_TRUE(files.write(Folder::documents, "Küche 1.txt", "second"));
    EXPECT_EQ(files.read(Folder::documents, "Küche 1.txt"), "second");
    EXPECT_FALSE(files.exists(Folder::storage, "Küche 1.txt"));
    // QDir::Hidden matters because a leftover temporary file with a leading dot would otherwise go
    // unnoticed.
    EXPECT_EQ(QDir(locations().documents).entryList(QDir::Files | QDir::Hidden), QStringList{"Küche 1.txt"});
}

TEST_F(Disk, NoNameLeadsOutOfItsFolder) {
    Files& files = *Files::files;
    ASSERT_TRUE(files.write(Folder::storage, "private", "kept"));
    // With "a" present, the last name below must be refused for its null character: cut off there,
    // as a C path would be, it would reach this file.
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
    // 300 characters exceed the 255 that common file systems allow for one name.
    EXPECT_FALSE(Files::files->write(Folder::documents, QString(300, 'x'), "text"));
}

TEST_F(Disk, ANewFileTakesOnlyAFreeNameAndSaysWhyNot) {
    Files& files = *Files::files;
    const QString outside = locations().storage + "/outside";
    EXPECT_EQ(files.write_new(Folder::documents, "new", "text"), "");
    EXPECT_EQ(files.read(Folder::documents, "new"), "text");
    // The link's target does not exist, so a check that follows links would call the name free,
    // and a plain open for writing would create the target.
    ASSERT_TRUE(QFile::link(outside, locations().documents + "/link"));
    ASSERT_TRUE(QDir().mkpath(locations().documents + "/folder"));
    for (const QString& name : QStringList{"new", "link", "folder"}) {
        EXPECT_TRUE(files.taken(Folder::documents, name)) << name.toStdString();
        EXPECT_NE(files.write_new(Folder::documents, name, "lost"), "") << name.toStdString();
    }
    EXPECT_EQ(files.read(Folder::documents, "new"), "text");
    EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing written through the link";
    EXPECT_FALSE(files.taken(Folder::documents, "free"));
    EXPECT_EQ(files.write_new(Folder::documents, QString(300, 'x'), "text"), "Not a file name: " + QString(300, 'x'));
}

TEST_F(Disk, AReadStopsAtItsLimitAndNeverTouchesTheRestOfAFile) {
    Files& files = *Files::files;
    ASSERT_TRUE(files.write(Folder::storage, "ten", "0123456789"));
    // Limit 4 cuts the ten bytes to "0123", while 11 passes the end and simply gives all ten.
    for (const auto& [limit, bytes] :
         {std::pair<qint64, QByteArray>{0, ""}, {4, "0123"}, {10, "0123456789"}, {11, "0123456789"}})
        EXPECT_EQ(files.read(Folder::storage, "ten", limit), bytes) << limit;

    // Sparse, so that it takes no room: a reader that read it whole would need gigabytes.
    QFile huge(locations().storage + "/huge");
    // The cast comes before the shift because 16 << 30 is 2^34, too large for a 32-bit int.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write("head") == 4 && huge.resize(qint64(16) << 30));
    huge.close();
    EXPECT_EQ(files.read(Folder::storage, "huge", 4), "head");
    EXPECT_FALSE(files.read(Folder::storage, "missing", 4));
}

TEST_F(Disk, OnlyRegularFilesAreListedOrReadAndAPipeIsNeverWaitedFor) {
    Files& files = *Files::files;
    ASSERT_TRUE(files.write(Folder::documents, "plan.velbrim", "walls"));
    const QString folder = locations().documents;
    ASSERT_TRUE(QFile::link(folder + "/plan.velbrim", folder + "/link.velbrim"));
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.velbrim"));
    // Opening a pipe to read normally blocks until a writer appears, so a careless read would hang
    // here rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.velbrim").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder + "/folder.velbrim"));
    ASSERT_TRUE(QFile::link(folder + "/folder.velbrim", folder + "/folder link.velbrim"));

    EXPECT_THAT(files.list(Folder::documents), testing::ElementsAre("link.velbrim", "plan.velbrim"));
    EXPECT_EQ(files.read(Folder::documents, "link.velbrim"), "walls");
    // These names are occupied yet not readable as files: taken() is true while exists() is false
    // and size() is 0.
    for (const char* name : {"zero.velbrim", "pipe.velbrim", "folder.velbrim", "folder link.velbrim"}) {
        EXPECT_FALSE(files.exists(Folder::documents, name)) << name;
        EXPECT_TRUE(files.taken(Folder::documents, name)) << name;
        EXPECT_EQ(files.size(Folder::documents, name), 0) << name;
        EXPECT_FALSE(files.read(Folder::documents, name, 100)) << name;
    }
    EXPECT_FALSE(files.taken(Folder::documents, "missing.velbrim"));
}
