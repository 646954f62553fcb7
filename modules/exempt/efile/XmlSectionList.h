#pragma once
// Listing the sections of an e-file return.

#include "host/app/efile/XmlBase.h"
#include "host/app/efile/XmlForm.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace XmlSectionList {

// Each listed section is recorded, kept or not, so that the order the list
// asks for can be seen whatever each section's Needed decides.
template <class T>
void List(TxmForm& list, QStringList& listed, const QString& tag, const QString& name,
          std::unique_ptr<TxmlFreeMe> param = {})
{
    listed.append(tag);
    list.SetupSection<T>(tag, name, std::move(param));
}

}  // namespace XmlSectionList
