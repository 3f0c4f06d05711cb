import Orvale

// One of the pass's benefits: its icon and what it gives. Its user gives its width.
Card {
    id: benefit

    property alias icon: benefitIcon.sprite
    property alias term: benefitText.term

    height: Math.max(120, benefitText.height + 32)

    Sprite { id: benefitIcon; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
    BodyText { id: benefitText; x: 124; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 144; align: "left"; wrap: true }
}
