#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tools/offscreen_screen.h"

namespace {

// The large screen's configuration is read from a file with no name on any
// file system: a run leaves nothing behind, in /tmp or elsewhere.
TEST(OffscreenScreen, TheLargeScreenIsConfiguredFromAFileThatIsNeverOnDisk) {
    const std::string platform = tools::large_offscreen_platform();
    const std::string prefix = "offscreen:configfile=";
    ASSERT_EQ(platform.rfind(prefix, 0), 0u) << platform;
    const std::string path = platform.substr(prefix.size());

    struct stat file {};
    ASSERT_EQ(stat(path.c_str(), &file), 0) << path;
    EXPECT_EQ(file.st_nlink, 0u);

    QFile config(QString::fromStdString(path));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QJsonObject screen = QJsonDocument::fromJson(config.readAll())["screens"].toArray().at(0).toObject();
    EXPECT_EQ(screen["width"].toInt(), 1920);
    EXPECT_EQ(screen["height"].toInt(), 1200);
    EXPECT_EQ(screen["logicalDpi"].toInt(), 96);
}

}  // namespace
