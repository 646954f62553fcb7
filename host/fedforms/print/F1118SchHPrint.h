#pragma once
// Schedule H of Form 1118, the apportionment of certain deductions: its
// five pages and the print preparation that adds them to a return's print
// list.

// Schedule H once for the return (the form is completed once for all
// categories): Part I's three pages for every two product lines, Part II
// and Part III; a page only where its part holds something, every page
// when every form prints (all). Categories beyond the five lines a page
// gives them go on further copies of the page.
void PrintPrepare1118SchH(bool all);
