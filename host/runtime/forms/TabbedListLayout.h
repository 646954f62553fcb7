#pragma once
// Where each tab-separated field of a tabbed list's line is drawn, and what
// of it shows. Kept apart from the list so the pages' tests can read what a
// preparer sees of an entry.

#include <QFont>
#include <QList>
#include <QString>

struct TTabbedField {
    qreal X = 0;  // left edge
    QString Shown;  // the field, or its start and "..." where its column is too narrow
};

// Each field of `line` from its tab stop (`stops`: column starts in
// characters, from the second field on), drawn in `font` between `left`
// and `right`.
QList<TTabbedField> TabbedFieldsShown(const QString& line, const QList<int>& stops, const QFont& font, qreal left,
                                      qreal right);
