#include "mainfrm.h"

namespace quillet {

TMainFrm::TMainFrm(QWidget *parent) : QWidget(parent) {}

} // namespace quillet
