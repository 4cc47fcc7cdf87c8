// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system_error.h"

#include <cerrno>

#include "core/translate.h"

namespace ruvaru2::core {

namespace {

// Turns an errno value into a reason the user can read. The table pairs each known number with a
// Russian text that QT_TRANSLATE_NOOP only marks for translation, and SystemReason passes the
// chosen text through Tr at each call. A number not in the table gets a general text that carries
// the number itself.
struct Reason {
    int error;
    const char* text;
};

// What opening, reading and writing a user's file meets.
constexpr Reason kReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("Ruvaru2", "нет такого файла или каталога")},
    {EACCES, QT_TRANSLATE_NOOP("Ruvaru2", "доступ запрещен")},
    {EPERM, QT_TRANSLATE_NOOP("Ruvaru2", "операция не позволена")},
    {EISDIR, QT_TRANSLATE_NOOP("Ruvaru2", "это каталог")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Ruvaru2", "часть пути не является каталогом")},
    {ENOSPC, QT_TRANSLATE_NOOP("Ruvaru2", "на устройстве не осталось места")},
    {EDQUOT, QT_TRANSLATE_NOOP("Ruvaru2", "превышена дисковая квота")},
    {EROFS, QT_TRANSLATE_NOOP("Ruvaru2", "файловая система только для чтения")},
    {EEXIST, QT_TRANSLATE_NOOP("Ruvaru2", "файл уже существует")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Ruvaru2", "слишком длинное имя файла")},
    {ELOOP, QT_TRANSLATE_NOOP("Ruvaru2", "слишком много уровней символьных ссылок")},
    {EIO, QT_TRANSLATE_NOOP("Ruvaru2", "ошибка ввода-вывода")},
    {EFBIG, QT_TRANSLATE_NOOP("Ruvaru2", "файл слишком велик")},
    {EMFILE, QT_TRANSLATE_NOOP("Ruvaru2", "слишком много открытых файлов")},
    {ENFILE, QT_TRANSLATE_NOOP("Ruvaru2", "слишком много открытых файлов в системе")},
    {ENOMEM, QT_TRANSLATE_NOOP("Ruvaru2", "недостаточно памяти")},
    {EBUSY, QT_TRANSLATE_NOOP("Ruvaru2", "устройство или ресурс заняты")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Ruvaru2", "файл занят")},
    {EXDEV, QT_TRANSLATE_NOOP("Ruvaru2", "ссылка между разными устройствами")},
    {EINVAL, QT_TRANSLATE_NOOP("Ruvaru2", "недопустимый аргумент")},
    {ENXIO, QT_TRANSLATE_NOOP("Ruvaru2", "нет такого устройства или адреса")},
    {ENODEV, QT_TRANSLATE_NOOP("Ruvaru2", "нет такого устройства")},
    {EAGAIN, QT_TRANSLATE_NOOP("Ruvaru2", "ресурс временно недоступен")},
};

// A translation should keep %1, because the number is put in its place.
constexpr const char* kOtherReason = QT_TRANSLATE_NOOP("Ruvaru2", "системная ошибка номер %1");

}  // namespace

// Takes the number as an argument, so the caller should save errno before other calls can change
// it. The first matching row wins.
std::string SystemReason(int error) {
    for (const Reason& r : kReasons)
        if (r.error == error) return Tr(r.text);
    // Translated first and filled in second, because the lookup needs the text with its
    // placeholder. On Linux EPIPE, 32, has no row and gives "системная ошибка номер 32".
    std::string text = Tr(kOtherReason);
    const std::string number = std::to_string(error);
    // A translation without %1 is returned as it stands, without the number.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, number);
    return text;
}

}  // namespace ruvaru2::core
