import QtQuick
import Tessarune.Controls
import Tessarune.Views

// A password field on a presenter's `PasswordInput`: a stored password shows as dots that the eye does not reveal.
PasswordField {
    required property PasswordInput input

    text: input.text
    revealable: !input.stored
    onTextEdited: input.edit(text)
}
