#pragma once
#include "forms/pending_work.h"
#include "forms/windows.h"

// A program's window, opened maximised with its first repaint shown, or the
// one already open. Asked for afresh by each benchmark, never kept, so that
// one benchmark closing a window leaves the others sound in any order.
inline forms::Form& opened_window(const char* program, const char* name) {
    forms::set_current_program(program);
    forms::Form* form = forms::open_window(name);
    forms::settle();
    return *form;
}
