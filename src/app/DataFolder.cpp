#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vk {

namespace {

// The files and the folder the screens open, as the data folder holds them.
constexpr const char* DataFiles[] = {"1.mp3", "2.mp3", "3.mp3", "1.gif", "3.gif", "img"};

bool holdsDataFiles(const QDir& folder) {
    for (const char* name : DataFiles)
        if (QFileInfo::exists(folder.filePath(QString::fromLatin1(name))))
            return true;
    return false;
}

} // namespace

void enterDataFolder() {
    if (holdsDataFiles(QDir::current()))
        return;
    // VK_INSTALLED_DATA: the data folder as installed, relative to the folder of the executable.
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/" VK_INSTALLED_DATA));
    if (holdsDataFiles(installed))
        QDir::setCurrent(installed.absolutePath());
}

} // namespace vk
