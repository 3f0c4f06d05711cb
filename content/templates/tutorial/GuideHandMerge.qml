import Orvale

Node {
    name: "guideDrag"
    script: "GuideHandMerge"
    active: false

    GuideRing { id: startMark }
    GuideRing { id: endMark }
    Node {
        id: hand

        Glove { id: mirror }
    }
}
