; Addition, subtraction, negation and multiplication: ring identities hold
; (unsat), and a wrap-around equation has a solution (sat).
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 4))
(declare-const z (_ BitVec 4))
(push 1)
(assert (or (distinct (bvsub x y) (bvadd x (bvneg y)))
            (distinct (bvmul x (bvadd y z)) (bvadd (bvmul x y) (bvmul x z)))
            (distinct (bvneg (bvneg x)) x)))
(check-sat)
(pop 1)
(push 1)
(assert (distinct (bvmul x #b0011) (bvadd x (bvadd x x))))
(check-sat)
(pop 1)
(assert (= (bvmul x #b0101) #b0001))
(assert (= (bvadd y #b1111) x))
(check-sat)
