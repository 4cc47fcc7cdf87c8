// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QWidget>

#include "canvas/text_panel.h"
#include "core/forms.h"
#include "core/window_fields.h"
#include "core/translate.h"
#include "ui/texts.h"

namespace ruvaru2::ui {

namespace {

constexpr const char* kPointButton = QT_TRANSLATE_NOOP("Ruvaru2", "точка опыта на графике (*)");
constexpr const char* kDrawingDescription = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "Опыт: приемник и источник, их пути и фронты сигнала условных периодов; "
    "или график частоты приема по формуле в зависимости от скорости");
constexpr const char* kReportName = QT_TRANSLATE_NOOP("Ruvaru2", "Отчёт");
constexpr const char* kReportTextName = QT_TRANSLATE_NOOP("Ruvaru2", "Текст отчёта");
constexpr const char* kVerticalScrollName =
    QT_TRANSLATE_NOOP("Ruvaru2", "Прокрутка отчёта по вертикали");
constexpr const char* kHorizontalScrollName =
    QT_TRANSLATE_NOOP("Ruvaru2", "Прокрутка отчёта по горизонтали");
constexpr const char* kGuideVerticalScrollName =
    QT_TRANSLATE_NOOP("Ruvaru2", "Прокрутка руководства по вертикали");
constexpr const char* kGuideHorizontalScrollName =
    QT_TRANSLATE_NOOP("Ruvaru2", "Прокрутка руководства по горизонтали");
constexpr const char* kGraphBodyName =
    QT_TRANSLATE_NOOP("Ruvaru2", "График по скорости V1 приемника или V2 источника");
constexpr const char* kReportDescription = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Условия опыта и отчёт о каждом принятом условном периоде");
constexpr const char* kGuideName = QT_TRANSLATE_NOOP("Ruvaru2", "Руководство");

void SetName(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

// A text widget's own scroll bars, shown or not, are on the tree too.
void NameScrollBars(QAbstractScrollArea& area, const char* vertical, const char* horizontal) {
    SetName(*area.verticalScrollBar(), Text(vertical));
    SetName(*area.horizontalScrollBar(), Text(horizontal));
}

// A read-only twin of the report panel's text for assistive technology: the
// panel is pixels, the twin a text widget under it, covered for sighted
// users, with what a text widget gives a screen reader (text change events,
// a caret that follows the keyboard, character places).
class ReportText : public QPlainTextEdit {
public:
    explicit ReportText(QWidget& box) : QPlainTextEdit(&box) {
        setObjectName(QStringLiteral("reportText"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        setFocusPolicy(Qt::TabFocus);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setGeometry(box.rect());
        lower();
    }

    // The panel's text now: what was added at its end is inserted, so a
    // growing report is told as such; anything else replaces it all.
    void Sync(const std::string& now) {
        if (now == shown_) return;
        const QString text = QString::fromUtf8(now.data(), qsizetype(now.size()));
        if (!shown_.empty() && now.starts_with(shown_)) {
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.insertText(QString::fromUtf8(now.data() + shown_.size(),
                                             qsizetype(now.size() - shown_.size())));
        } else if (now.empty()) {
            clear();
        } else {
            setPlainText(text);
        }
        shown_ = now;
    }

private:
    std::string shown_;
};

// Qt gives a top-level QWidget the role of a client area, which AT-SPI
// calls a filler: the program's own windows are windows.
QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // The side windows are of the dialog's type, which keeps them above the
    // main window; to a reader they are windows all the same.
    if (!widget || !widget->isWindow() ||
        (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog))
        return nullptr;
    // Only for the most derived class, and only where Qt itself has no
    // interface of its own: the first Qt class it derives from is QWidget.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    const QMetaObject* meta = object->metaObject();
    while (meta && meta->className()[0] != 'Q') meta = meta->superClass();
    if (!meta || meta != &QWidget::staticMetaObject) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void NameMainWindowControls(QWidget& window, const core::Form1& form) {
    const bool km = core::Kilometres(form);
    for (const core::FieldRow& f : core::kForm1Fields) {
        const QString control = QString::fromLatin1(f.control.data(), qsizetype(f.control.size()));
        auto* field = window.findChild<QLineEdit*>(control);
        if (!field) continue;
        // ML's label is Label14, whose caption names its unit.
        QString name = f.label ? Text(f.label) : QString::fromStdString(form.Label14.caption);
        if (f.unit == core::FieldUnit::Length || f.unit == core::FieldUnit::Speed)
            name += QStringLiteral(", ") + Text(core::UnitWord(f.unit, km));
        SetName(*field, name);
        // Set once: setBuddy lays the label's text out again and repaints it,
        // and this runs whenever the names may have changed.
        auto* label = window.findChild<QLabel*>(QStringLiteral("lbl") + control);
        if (label && label->buddy() != field) label->setBuddy(field);
    }
    if (auto* point = window.findChild<QAbstractButton*>(QStringLiteral("Command15")))
        SetName(*point, Text(kPointButton));
    if (auto* drawing = window.findChild<QWidget*>(QStringLiteral("Picture1"))) {
        SetName(*drawing, Text(kDrawingName));
        if (drawing->accessibleDescription().isEmpty())
            drawing->setAccessibleDescription(Text(kDrawingDescription));
    }
    if (auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("reportText")))
        NameScrollBars(*text, kVerticalScrollName, kHorizontalScrollName);
    for (const char* name : {"picBox", "picMain", "reportText"}) {
        if (auto* report = window.findChild<QWidget*>(QLatin1String(name))) {
            SetName(*report, Text(name == std::string_view("reportText") ? kReportTextName
                                                                         : kReportName));
            report->setAccessibleDescription(Text(kReportDescription));
        }
    }
    const struct {
        const char* widget;
        const char* name;
    } others[] = {{"vsbScroll", kVerticalScrollName},
                  {"hsbScroll", kHorizontalScrollName},
                  {"Frame3", kGraphBodyName}};
    for (const auto& o : others)
        if (auto* widget = window.findChild<QWidget*>(QLatin1String(o.widget)))
            SetName(*widget, Text(o.name));
}

void NameWindowFields(QWidget& window) {
    for (auto* field : window.findChildren<QLineEdit*>()) {
        const auto* label = window.findChild<QLabel*>(QStringLiteral("lbl") + field->objectName());
        if (!label) continue;
        QString name = label->text().trimmed();
        if (name.endsWith(QLatin1Char('='))) name.chop(1);
        SetName(*field, name.trimmed());
        if (label->buddy() != field) const_cast<QLabel*>(label)->setBuddy(field);
    }
    for (auto* guide : window.findChildren<QPlainTextEdit*>()) {
        SetName(*guide, Text(kGuideName));
        NameScrollBars(*guide, kGuideVerticalScrollName, kGuideHorizontalScrollName);
    }
}

void InstallWindowAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(WindowFactory);
}

void AddReportText(QWidget& reportBox) { new ReportText(reportBox); }

void SyncReportText(QWidget& reportBox, const canvas::TextPanel& panel) {
    if (auto* text = reportBox.findChild<ReportText*>(QString(), Qt::FindDirectChildrenOnly))
        text->Sync(panel.Text());
}

}  // namespace ruvaru2::ui
