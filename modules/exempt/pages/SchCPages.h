#pragma once
// The Schedule C pages' controls: the shared schedule page parts bound to
// the Schedule C data module.

#include "modules/exempt/pages/SchPageParts.h"

namespace SchCPages {

using SchPageParts::EditNote;
using SchPageParts::Explanation;
using SchPageParts::Line;
using SchPageParts::ReturnYear;

inline const QString kDm = QStringLiteral("Dm990SchC.");

inline TControlDef Money(const QString& name, const QString& element)
{
    return SchPageParts::Money(name, kDm + element);
}
inline TControlDef Count(const QString& name, const QString& element)
{
    return SchPageParts::Count(name, kDm + element);
}
inline TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& element,
                   std::function<void()> clicked = {})
{
    return SchPageParts::Ask(caption, yes, no, kDm + element, std::move(clicked));
}

}  // namespace SchCPages
