#include "modules/corp/pages/CorpColumns.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/forms/BoundControls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

TControlDef CorpColumnEntry(const QString& name, const QString& element)
{
    return PageDef::Amount(name, CorpPath(element)).Chars(kCorpColumnChars);
}

TControlDef CorpColumnShown(const QString& name, const QString& element)
{
    return CorpColumnEntry(name, element).Display();
}

TRowDef CorpColumnsLine(const QString& caption, const QString& key, std::vector<std::optional<TControlDef>> columns,
                        std::initializer_list<int> buttonRoom)
{
    std::vector<TControlDef> controls;
    for (int column = 0; column < int(columns.size()); ++column) {
        std::optional<TControlDef>& def = columns[column];
        const QString name = key + QChar(u'a' + column);
        const bool button = def && !def->DetailName.isEmpty();
        if (def)
            controls.push_back(std::move(*def));
        else
            controls.push_back(PageDef::Label(u"lbSlot"_s + name));
        if (!button && std::find(buttonRoom.begin(), buttonRoom.end(), column) != buttonRoom.end())
            controls.push_back(PageDef::Label(u"lbButtonGap"_s + name));
    }
    return PageDef::Row(caption, std::move(controls));
}

void CorpLineUpColumns(QWidget* page, int amountWidth, int buttonWidth)
{
    // A detail button takes the room its gap keeps on the other lines.
    for (TSEdit* edit : page->findChildren<TSEdit*>())
        if (QAbstractButton* button = edit->DetailButton())
            button->setFixedWidth(buttonWidth);
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->objectName().startsWith(u"lbSlot"_s))
            label->setFixedWidth(amountWidth);
        else if (label->objectName().startsWith(u"lbButtonGap"_s))
            label->setFixedWidth(buttonWidth);
    }
}

void CorpNameFields(QWidget* page, std::initializer_list<TCorpFieldName> fields)
{
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    for (const TCorpFieldName& field : fields) {
        auto* edit = FindControl<TSEdit>(page, QString::fromUtf16(field.Edit));
        if (!edit)
            continue;
        edit->setAccessibleName(QString::fromUtf16(field.Field));
        // The caption the message would take first is the line's own.
        for (QLabel* label : labels)
            if (label->buddy() == edit)
                label->setBuddy(nullptr);
    }
}

void CorpScrollToTop(QWidget* page)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->verticalScrollBar()->setValue(0);
            return;
        }
}
