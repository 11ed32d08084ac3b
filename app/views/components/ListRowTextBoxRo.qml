import QtQuick 2.15

// A text shown but not edited: the row is disabled, so the field is read-only.
ListRowTextBox {
    placeholder: ""
    max_length: 32767
}
