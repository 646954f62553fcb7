#pragma once
// The pages among a widget's children, by class.

#include "host/runtime/forms/PageForm.h"

#include <QList>
#include <QObject>
#include <QWidget>

// The pages of that class among parent's child widgets. The page classes
// carry no meta-object of their own, so findChildren<TPageForm*> answers
// every widget as a page.
template <class TPage = TPageForm>
QList<TPage*> PagesIn(const QObject& parent, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    QList<TPage*> pages;
    for (QWidget* widget : parent.findChildren<QWidget*>(options))
        if (auto* page = dynamic_cast<TPage*>(widget))
            pages << page;
    return pages;
}
