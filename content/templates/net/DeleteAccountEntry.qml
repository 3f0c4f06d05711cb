import Orvale

// "Manage account", which reveals the way to delete it.
HBox {
    script: "DeleteAccountButton"
    spacing: 20
    align: "center"

    PushButton { id: btn_Manage; name: "manageAccount"; tone: "wood"; term: "Account_Manage"; width: 390; textSize: 34; height: Theme.touchSize }
    DangerButton { id: btn_Delete; name: "deleteAccount"; term: "Popup_btn_deleteAccount"; width: 390; textSize: 34; height: Theme.touchSize }
}
