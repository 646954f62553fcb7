#pragma once
// The credit forms a corporation's return lists with a page of their own:
// 8826 (disabled access), 8846 (employer taxes paid on tips), 8881 (small
// employer pension plans), 8882 (employer-provided childcare) and 5884-A
// (disaster area employers). Each module keeps the credit only: a page
// prints the form's lines with the credit on the line that carries it.

#include <QString>

class TQoformInfo;

QString Print8826GetClassName();
QString Print8846GetClassName();
QString Print8881GetClassName();
QString Print5884AGetClassName();

// Slot 1: the credit, calculated or as entered. Form 8846's page reads its
// module's credit itself: no print event.
void Print8826Print(TQoformInfo* sender);
void Print8881Print(TQoformInfo* sender);
void Print8882Print(TQoformInfo* sender);
void Print5884APrint(TQoformInfo* sender);
