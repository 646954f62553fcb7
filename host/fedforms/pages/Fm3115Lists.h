#pragma once
// The entry pages of the client's Forms 3115 (changes in accounting method)
// and 970 (LIFO elections): one line per form filed, in a grid over the
// client's list, with buttons to add a form and to delete the one selected.
// The lists are the client's, not one return's (TDm3115), so every return
// program of the client shows the same forms.

#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>

#include <vector>

class TQoGrid;

class TFmFedFormList : public TPageForm {
public:
    // A column of the list: the table's column, its heading, what it takes.
    struct TColumn {
        const char16_t* Name;
        const char16_t* Caption;
        int Type;  // TFieldType
        const char16_t* Mask;
        bool Wide = false;  // a text that takes the width left
    };

    void PageCreate() override;
    void PageTurn(QObject* sender) override;

    // A new line at the end of the list, selected to be typed in.
    void AddForm();
    // Asks first; the line selected goes.
    void DeleteForm();
    TQoGrid* Grid() const { return FGrid; }

protected:
    TFmFedFormList(QString form, QString title, QString tablePath, std::vector<TColumn> columns, QWidget* parent);
    // What a line of the list is ("Form 3115", "contribution") and the note
    // over the list.
    void SetItem(const QString& item, const QString& note)
    {
        FItem = item;
        FNote = note;
    }
    // The heading over the list; none by default.
    void SetListTitle(const QString& title) { FListTitle = title; }
    // Sections of the form's other entries under the list.
    virtual std::vector<TFedSection> MoreSections() const { return {}; }

private:
    QString FForm;
    QString FItem;
    QString FNote;
    QString FListTitle;
    QString FTitle;
    QString FTablePath;
    std::vector<TColumn> FColumns;
    TQoGrid* FGrid = nullptr;
};

class TFm3115List final : public TFmFedFormList {
public:
    explicit TFm3115List(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFm3115List"); }
};

class TFm970List final : public TFmFedFormList {
public:
    explicit TFm970List(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFm970List"); }
};

// The year's charitable contributions (Form 8283's gifts with the cash
// gifts): one line per gift of the federal Form 8283 module's list.
class TFm8283List final : public TFmFedFormList {
public:
    explicit TFm8283List(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TFm8283List"); }

protected:
    // Section B: the kind of property, its items, the returns where the
    // contributions were originally reported, Part III's items of $500 or
    // less, the appraiser and the donee.
    std::vector<TFedSection> MoreSections() const override;
};

void Register3115Lists();
void UnRegister3115Lists();
