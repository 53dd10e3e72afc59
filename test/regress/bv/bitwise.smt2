; The bitwise family against its definitions through and, or, not.
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 5))
(declare-const y (_ BitVec 5))
(push 1)
(assert (or (distinct (bvnand x y) (bvnot (bvand x y)))
            (distinct (bvnor x y) (bvnot (bvor x y)))
            (distinct (bvxor x y) (bvor (bvand x (bvnot y)) (bvand (bvnot x) y)))
            (distinct (bvxnor x y) (bvnot (bvxor x y)))
            (distinct (bvnot (bvand x y)) (bvor (bvnot x) (bvnot y)))
            (distinct (bvcomp x y) (ite (= x y) #b1 #b0))))
(check-sat)
(pop 1)
(assert (= (bvand x y) #b00000))
(assert (= (bvor x y) #b11111))
(assert (distinct x #b00000))
(assert (distinct y #b00000))
(check-sat)
