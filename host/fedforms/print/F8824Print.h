#pragma once
// Form 8824, like-kind exchanges: the print preparation that adds its page
// to a return's print list.

// "Form 8824" after the pages listed so far, when the form holds an entry
// or every form is printed.
void PrintPrepare8824(bool all);
