#pragma once

// A file system of a few kilobytes of the test's own, to fill up as a full disk is: a tmpfs
// mounted on a folder for as long as the fixture lives. Mounting needs root on Linux; where
// it fails, Mounted() says so and the test skips.

#include <QDir>
#include <QFile>
#include <QString>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace kw::test {

class SmallDisk {
 public:
  SmallDisk(const QString& folder, int bytes) : folder_(folder) {
#ifdef __linux__
    QDir().mkpath(folder_);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                     options.constData()) == 0;
#else
    (void)bytes;
#endif
  }
  ~SmallDisk() {
#ifdef __linux__
    if (mounted_) umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
#endif
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const {
    return mounted_;
  }
  QString Path(const QString& name) const {
    return QDir(folder_).filePath(name);
  }

  // Takes all the room that is left with the file "filler".
  void Fill() const {
    QFile filler(Path(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }

 private:
  QString folder_;
  bool mounted_ = false;
};

}  // namespace kw::test
