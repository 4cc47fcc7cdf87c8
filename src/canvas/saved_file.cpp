#include "canvas/saved_file.h"

#include "core/checked.h"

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

}  // namespace ruvaru2::canvas
