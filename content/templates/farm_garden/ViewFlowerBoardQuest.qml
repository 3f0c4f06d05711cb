import Orvale

QuestBoardDialog {
    script: "FlowerBoardQuestPopup"
    titleTerm: "FlowerBoardQuest_Title"
    tone: "purple"
    slotDelegate: Component { QuestBoardSlot { script: "FlowerBoardQuestItemView" } }
}
