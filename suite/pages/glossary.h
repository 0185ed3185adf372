#pragma once
#include "forms/form.h"

namespace suite {

// The glossary: the meaning and unit of every symbol of the calculators,
// printed on the window's surface.
class Glossary : public forms::Form {
    Q_OBJECT
public:
    Glossary();
    void Form_Paint() override;
};

}  // namespace suite
