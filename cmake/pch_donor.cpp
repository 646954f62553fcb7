// The precompiled headers' donor targets need a source of their own; the
// header is all they make.
