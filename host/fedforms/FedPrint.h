#pragma once
// Printing the federal forms the returns share: the Form 8868 pages and the
// Form 8879-TE page class.

#include <QString>

// The page class of the e-file signature authorization from return year
// 2021 (Form 8879-TE).
QString Print8879TEGetClassName();
