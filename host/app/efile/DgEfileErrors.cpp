#include "host/app/efile/DgEfileErrors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString Counted(int count, const QString& one, const QString& many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

QString KindText(TErrorKind kind)
{
    switch (kind) {
    case TErrorKind::Fatal:
        return u"Error"_s;
    case TErrorKind::Missing:
        return u"Missing"_s;
    case TErrorKind::Warning:
        return u"Warning"_s;
    }
    return {};
}

// The tree asks its rows' heights without the width of their columns, so a
// wrapped problem would get the height of one line and end in "...": the
// height here is the one the text takes in its column.
class TWrappedRows final : public QStyledItemDelegate {
public:
    explicit TWrappedRows(QTreeWidget* list) : QStyledItemDelegate(list), FList(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, FList->columnWidth(index.column()), QWIDGETSIZE_MAX);
        wrapped.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(wrapped, index) + QSize(0, 2);
    }

private:
    QTreeWidget* FList;
};

}  // namespace

TFmDgEfileErrors::TFmDgEfileErrors(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FmDgEfileErrors"_s);
    setWindowTitle(u"E-file Errors"_s);
    resize(900, 500);

    lbSummary = new QLabel(this);
    lbSummary->setObjectName(u"lbSummary"_s);
    lbSummary->setWordWrap(true);

    lvErrors = new QTreeWidget(this);
    lvErrors->setObjectName(u"lvErrors"_s);
    lvErrors->setColumnCount(3);
    lvErrors->setHeaderLabels({u"Kind"_s, u"Screen"_s, u"Problem"_s});
    lvErrors->setRootIsDecorated(false);
    lvErrors->setAlternatingRowColors(true);
    // A problem is read whole: it wraps in its column instead of ending in
    // "...", so its rows take the height their text needs.
    lvErrors->setUniformRowHeights(false);
    lvErrors->setWordWrap(true);
    lvErrors->setTextElideMode(Qt::ElideNone);
    lvErrors->header()->setStretchLastSection(true);
    lvErrors->header()->setSectionsMovable(false);
    lvErrors->setItemDelegate(new TWrappedRows(lvErrors));
    // A column made wider or narrower wraps its problems anew.
    connect(lvErrors->header(), &QHeaderView::sectionResized, lvErrors, [this] { lvErrors->doItemsLayout(); });

    btGoTo = new QPushButton(u"&Go To"_s, this);
    btGoTo->setObjectName(u"btGoTo"_s);
    btGoTo->setToolTip(u"Close this list and go to the entry the problem is about"_s);
    btContinue = new QPushButton(u"&Continue"_s, this);
    btContinue->setObjectName(u"btContinue"_s);
    btContinue->setToolTip(u"Accept the warnings and go on with the e-file return"_s);
    btClose = new QPushButton(u"Close"_s, this);
    btClose->setObjectName(u"btClose"_s);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btGoTo);
    buttons->addStretch(1);
    buttons->addWidget(btContinue);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbSummary);
    layout->addWidget(lvErrors, 1);
    layout->addLayout(buttons);

    connect(btGoTo, &QPushButton::clicked, this, [this] { GoTo(); });
    connect(btContinue, &QPushButton::clicked, this, [this] {
        FChoice = chContinue;
        accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] {
        FChoice = chClose;
        reject();
    });
    connect(lvErrors, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(lvErrors, &QTreeWidget::itemDoubleClicked, this, [this] { GoTo(); });
}

void TFmDgEfileErrors::SetEntries(const std::vector<TErrorItem>& items, bool diagnostics)
{
    FItems = items;
    lvErrors->clear();
    int errors = 0;
    int missing = 0;
    int warnings = 0;
    // The errors first, then the missing entries, then the warnings, each
    // in the order the checks found them: what stops the return is read
    // together, not found one by one among the missing entries.
    std::vector<size_t> order(FItems.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return FItems[a].Kind < FItems[b].Kind; });
    for (const size_t i : order) {
        const TErrorItem& item = FItems[i];
        errors += item.Kind == TErrorKind::Fatal;
        missing += item.Kind == TErrorKind::Missing;
        warnings += item.Kind == TErrorKind::Warning;
        auto* row = new QTreeWidgetItem(lvErrors, {KindText(item.Kind), item.Screen, item.Message});
        row->setData(0, Qt::UserRole, int(i));
        row->setToolTip(2, item.CanJump() ? item.Message : item.Message + u"\n(no entry to go to)"_s);
        // A problem that wraps is read from its first line, beside its kind.
        for (int column = 0; column < 3; ++column)
            row->setTextAlignment(column, Qt::AlignLeft | Qt::AlignTop);
    }
    FCanContinue = !diagnostics && errors == 0 && missing == 0 && warnings > 0;
    setWindowTitle(diagnostics ? u"E-file Diagnostics"_s : u"E-file Errors"_s);

    QStringList found;
    if (errors)
        found.append(Counted(errors, u"error"_s, u"errors"_s));
    if (missing)
        found.append(Counted(missing, u"missing entry"_s, u"missing entries"_s));
    if (warnings)
        found.append(Counted(warnings, u"warning"_s, u"warnings"_s));
    QString summary = found.isEmpty() ? u"No e-file problems were found."_s
                                      : u"Found "_s + found.join(u", "_s) + u"."_s;
    if (errors || missing)
        summary += u" The return cannot be e-filed until the errors and missing entries are fixed."_s;
    else if (FCanContinue)
        summary += u" Continue to create the e-file return with these warnings?"_s;
    lbSummary->setText(summary);

    FitColumns();

    btContinue->setVisible(FCanContinue);
    btClose->setText(FCanContinue ? u"Cancel"_s : u"Close"_s);
    if (lvErrors->topLevelItemCount() > 0)
        lvErrors->setCurrentItem(lvErrors->topLevelItem(0));
    UpdateButtons();
}

void TFmDgEfileErrors::FitColumns()
{
    // Kind and screen as wide as their longest entry (a screen's name up to
    // a third of the list), the problem the rest.
    const QFontMetrics metrics(lvErrors->font());
    const int padding = metrics.averageCharWidth() * 3;
    const int kind = std::max(lvErrors->header()->sectionSizeHint(0), metrics.horizontalAdvance(u"Warning"_s) + padding);
    int screen = lvErrors->header()->sectionSizeHint(1);
    for (int i = 0; i < lvErrors->topLevelItemCount(); ++i)
        screen = std::max(screen, metrics.horizontalAdvance(lvErrors->topLevelItem(i)->text(1)) + padding);
    lvErrors->setColumnWidth(0, kind);
    lvErrors->setColumnWidth(1, std::min(screen, std::max(width(), 600) / 3));
}

int TFmDgEfileErrors::SelectedIndex() const
{
    const QTreeWidgetItem* row = lvErrors->currentItem();
    return row ? row->data(0, Qt::UserRole).toInt() : -1;
}

void TFmDgEfileErrors::UpdateButtons()
{
    const int index = SelectedIndex();
    btGoTo->setEnabled(index >= 0 && FItems[size_t(index)].CanJump());
}

void TFmDgEfileErrors::GoTo()
{
    const int index = SelectedIndex();
    if (index < 0 || !FItems[size_t(index)].CanJump())
        return;
    FChoice = chJump;
    accept();
}
