#include "bridge/models/qt_vector.h"

// The list-model base carries a meta-object; its moc output is compiled here.

#include "moc_qt_vector.cpp"
