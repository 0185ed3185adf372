#include "forms/controls.h"

namespace forms {

// An editable list never inserts typed text and never completes it; a
// list-only list starts with no item and an empty text. Every choice of the
// user raises the click, the same item again included.
ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) setCompleter(nullptr);
    raise_events(this);
    connect(this, &QComboBox::activated, this, [this] {
        if (on_click) on_click();
    });
}

void ComboBox::choose(int index) {
    setCurrentIndex(index);
    emit activated(index);
}

}  // namespace forms
