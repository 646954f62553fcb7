#pragma once
// What the preparer is told when a file cannot be made or written: the OS
// error of the attempt, turned into what can be acted on, never guessed
// from what the file's absence or a lock's refusal might mean.

#include <QString>

#include <exception>

// Why a file could not be made or written at `path`, from the OS error
// (errno) of the attempt: "the disk of its folder /x is full", "its folder
// /x is read-only to you". An unknown error (0) says only that the folder
// cannot be written.
QString WhyNotWritten(const QString& path, int osError);

// The refusal of work that changed nothing because `file` could not be made:
// "<refused>: <what> <file> cannot be made, as <why>. Nothing was changed."
// Without `refused` the sentence starts at `what`.
QString NothingChangedMessage(const QString& refused, const QString& what, const QString& file, int osError);

// Whether a save failed for want of room: a full disk or a used-up quota,
// as the messages above word it, or a file the one way of writing could not
// write. Nothing was changed by such a failure, and it is no fault of the
// program: the preparer is told that alone.
bool IsNoRoomToSave(const std::exception& e);
