#pragma once
// Checks an edit's exit handler runs on what the preparer typed: a refusal
// is an EInvalidEntry naming the field, and the edit gives the element its
// value before back.

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QString>

#include <functional>

// An amount that cannot be below zero (a deduction, a count of gifts): a
// minus typed by mistake would otherwise reach the return. The check runs
// before then, the handler the edit had besides.
inline std::function<void(TSEdit*)> NotNegative(const QString& field, std::function<void(TSEdit*)> then = {})
{
    return [field, then = std::move(then)](TSEdit* edit) {
        // What is typed now only: a figure stored before never stops the preparer leaving it.
        if (edit->EntryPending() && edit->EntryText().startsWith(u'-'))
            throw EInvalidEntry(QStringLiteral("The amount in %1 cannot be negative - Try again").arg(field));
        if (then)
            then(edit);
    };
}

// Text the IRS takes up to `most` characters of: a longer entry is refused
// whole, naming the field, rather than cut where nobody sees. The handler the
// edit had besides runs after the check.
inline std::function<void(TSEdit*)> AtMostChars(const QString& field, std::function<int()> most,
                                                std::function<void(TSEdit*)> then = {})
{
    return [field, most = std::move(most), then = std::move(then)](TSEdit* edit) {
        const qsizetype typed = edit->text().trimmed().size();
        const int limit = most();
        if (typed > limit) {
            edit->ResumeFocus();
            throw EInvalidEntry(QStringLiteral("%1: the IRS takes at most %2 characters, this has %3")
                                    .arg(field)
                                    .arg(limit)
                                    .arg(typed));
        }
        if (then)
            then(edit);
    };
}

inline std::function<void(TSEdit*)> AtMostChars(const QString& field, int most,
                                                std::function<void(TSEdit*)> then = {})
{
    return AtMostChars(field, [most] { return most; }, std::move(then));
}
