import Orvale

// "Manage account", which reveals the way to delete it.
HBox {
    script: "DeleteAccountButton"
    spacing: Theme.gap
    align: "center"

    PushButton { id: btn_Manage; name: "manageAccount"; tone: "wood"; term: "Account_Manage"; width: 386; height: Theme.touchSize }
    DangerButton { id: btn_Delete; name: "deleteAccount"; term: "Popup_btn_deleteAccount"; width: 386; height: Theme.touchSize }
}
