#include "canvas/saved_file.h"

#include "core/checked.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

namespace ruvaru2::canvas {

void SaveFile(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    const auto fail = [&] {
        throw core::Failure("cannot save " + path + ": " + file.errorString().toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) fail();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        fail();
    }
    if (!file.commit()) fail();
}

void SaveImage(const QImage& image, const std::string& path) {
    const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const char* format = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
    QSaveFile file(name);
    const auto fail = [&](const QString& why) {
        throw core::Failure("cannot save the picture to " + path + ": " + why.toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    if (!image.save(&file, format)) {
        file.cancelWriting();
        fail(QStringLiteral("the image could not be encoded"));
    }
    if (!file.commit()) fail(file.errorString());
}

}  // namespace ruvaru2::canvas
