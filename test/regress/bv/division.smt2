; Division and remainder, with the division-by-zero conventions.
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 5))
(declare-const y (_ BitVec 5))
(push 1)
(assert (distinct y #b00000))
(assert (distinct x (bvadd (bvmul (bvudiv x y) y) (bvurem x y))))
(check-sat)
(pop 1)
(push 1)
(assert (or (distinct (bvudiv x #b00000) #b11111)
            (distinct (bvurem x #b00000) x)
            (distinct (bvsrem x #b00000) x)
            (distinct (bvsmod x #b00000) x)
            (and (distinct y #b00000) (not (bvult (bvurem x y) y)))
            (distinct (bvsdiv x #b00001) x)))
(check-sat)
(pop 1)
(assert (= (bvsdiv x y) #b11110))
(assert (= (bvsrem x y) #b11111))
(assert (= (bvsmod x y) #b00001))
(check-sat)
