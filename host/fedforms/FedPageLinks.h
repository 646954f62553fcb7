#pragma once
// The current return's pages of the federal forms that TDmFed::FormInfos has
// no member for, by the key of the form's page ("1125A"), and its general
// information page ("GenInfo", where Form 7004 takes the filer from), so
// that e-file errors jump to them. Kept apart from FormInfos because nearly every
// source reads that header; a page added here rebuilds only its users.
//
// The return publishes them with FormInfos (SetFedFormInfos) and drops them
// when it closes; a page deleted meanwhile is answered as none.

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

// Replaces the list: the pages the return has, by their form's key.
void SetFedPageLinks(std::initializer_list<std::pair<QString, QObject*>> pages);
// The page of the form's key; none when the return has none.
QObject* FedPageLink(const QString& form);
