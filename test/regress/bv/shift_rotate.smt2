; Shifts and rotations: shifting by the width clears (or fills with the sign),
; rotating by the width is the identity, and rotate equals two shifts.
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const s (_ BitVec 4))
(push 1)
(assert (or (distinct (bvshl x #b0100) #b0000)
            (distinct (bvlshr x #b0101) #b0000)
            (distinct (bvashr x #b0100) (ite (bvslt x #b0000) #b1111 #b0000))
            (distinct ((_ rotate_left 4) x) x)
            (distinct ((_ rotate_right 1) x) ((_ rotate_left 3) x))
            (distinct ((_ rotate_left 1) x) (bvor (bvshl x #b0001) (bvlshr x #b0011)))))
(check-sat)
(pop 1)
(push 1)
(assert (bvult s #b0100))
(assert (or (distinct (bvrol x s) (bvor (bvshl x s) (bvlshr x (bvsub #b0100 s))))
            (distinct (bvror x s) (bvor (bvlshr x s) (bvshl x (bvsub #b0100 s))))))
(assert (distinct s #b0000))
(check-sat)
(pop 1)
(assert (= (bvshl x s) #b1000))
(assert (= (bvlshr x s) #b0000))
(check-sat)
