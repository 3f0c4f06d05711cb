import Orvale

LobbyButton {
    name: "bookButton"
    script: "BookButton"
    lobbyBtnTutorialType: "Book"
    injectId: "RectTransformBookButton"
    icon: "inventory_book"
    term: "Book_Button"
}
